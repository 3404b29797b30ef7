// The run-time errors the game raises and its default handler reports.
#pragma once

#include <stdexcept>
#include <string>

#include "runtime/translate.h"

namespace ossiby {

// Base of every error the game raises on purpose; what() is the message
// shown by the default exception handler (which adds the full stop).
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that does not fit the cell or the parameter it is given to.
class ERangeError : public Exception {
public:
    ERangeError() : Exception(Tr("Range check error")) {}
};

// A whole-number division or remainder by zero.
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception(Tr("Division by zero")) {}
};

// A text that is not a whole number in one of the accepted forms.
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& text) : Exception(Message(text)) {}

private:
    static std::string Message(const std::string& text) {
        // TRANSLATORS: %s is the text that was typed or read, shown as it was.
        std::string message = Tr("'%s' is not a valid integer value");
        const std::size_t at = message.find("%s");
        return at == std::string::npos ? message : message.replace(at, 2, text);
    }
};

}  // namespace ossiby
