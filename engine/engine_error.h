#pragma once

#include <stdexcept>
#include <string>

namespace maravel {

enum class ErrorKind { TypeMismatch, Overflow, DivisionByZero };

// The one input an error is about, where there is one.
enum class ErrorInput { None, Bill, Note };

// Every failure of the engine: the kind lets callers react, what() is a plain
// sentence a user can read.
class EngineError : public std::runtime_error {
public:
    EngineError(ErrorKind kind, const std::string &message, ErrorInput input = ErrorInput::None)
        : std::runtime_error(message), m_kind(kind), m_input(input)
    {
    }

    ErrorKind kind() const noexcept { return m_kind; }
    ErrorInput input() const noexcept { return m_input; }

private:
    ErrorKind m_kind;
    ErrorInput m_input;
};

} // namespace maravel
