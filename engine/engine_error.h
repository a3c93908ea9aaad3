#pragma once

#include <stdexcept>
#include <string>

namespace maravel {

enum class ErrorKind { TypeMismatch, Overflow, DivisionByZero };

// Every failure of the engine: the kind lets callers react, what() is a plain
// sentence a user can read.
class EngineError : public std::runtime_error {
public:
    EngineError(ErrorKind kind, const std::string &message)
        : std::runtime_error(message), m_kind(kind)
    {
    }

    ErrorKind kind() const noexcept { return m_kind; }

private:
    ErrorKind m_kind;
};

} // namespace maravel
