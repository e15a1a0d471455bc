#pragma once

#include <exception>
#include <string>

namespace base {

/// The root of our errors: a kind for logs, a message, and the error that caused it, if any.
class Error : public std::exception {
public:
    explicit Error(std::string message, std::exception_ptr inner = nullptr);

    /// The short class name that logs show.
    virtual const char* Kind() const { return "Exception"; }
    const std::string& Message() const { return message; }
    std::exception_ptr Inner() const { return inner; }
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
    std::exception_ptr inner;
};

/// Declares an error class whose `Kind` is its name.
#define BASE_ERROR(Name, Parent)            \
    class Name : public Parent {            \
    public:                                 \
        using Base = Parent;                \
        using Base::Base;                   \
        const char* Kind() const override { \
            return #Name;                   \
        }                                   \
    }

BASE_ERROR(ArgumentException, Error);
BASE_ERROR(ArgumentNullException, ArgumentException);
BASE_ERROR(ArgumentOutOfRangeException, ArgumentException);
BASE_ERROR(FormatException, Error);
BASE_ERROR(InvalidOperationException, Error);
BASE_ERROR(KeyNotFoundException, Error);
BASE_ERROR(NotImplementedException, Error);
BASE_ERROR(NotSupportedException, Error);
BASE_ERROR(NullReferenceException, Error);
BASE_ERROR(OperationCanceledException, Error);
BASE_ERROR(TimeoutException, Error);

/// "Kind: message", followed by " ---> " and each inner error.
std::string Describe(const std::exception& error);
std::string Describe(std::exception_ptr error);

}  // namespace base
