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
    // TRANSLATORS: the error box's text for a number out of range; the box grows to fit.
    ERangeError() : Exception(Tr("Range check error")) {}
};

// A whole-number division or remainder by zero.
class EDivByZero : public Exception {
public:
    // TRANSLATORS: the error box's text for a division by zero; the box grows to fit.
    EDivByZero() : Exception(Tr("Division by zero")) {}
};

}  // namespace ossiby
