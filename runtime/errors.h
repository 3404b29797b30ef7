// The run-time errors the game raises and its default handler reports.
#pragma once

#include <stdexcept>
#include <string>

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
    ERangeError() : Exception("Range check error") {}
};

// A whole-number division or remainder by zero.
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception("Division by zero") {}
};

// A text that is not a whole number in one of the accepted forms.
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& text)
        : Exception("'" + text + "' is not a valid integer value") {}
};

}  // namespace ossiby
