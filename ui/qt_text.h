// The core's texts are UTF-8; Qt's are QStrings.
#pragma once

#include <QString>
#include <string>

namespace ossiby {

inline QString ToQt(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQt(const QString& s) { return s.toStdString(); }

}  // namespace ossiby
