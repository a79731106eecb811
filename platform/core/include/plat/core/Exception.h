#pragma once
// The exceptions of the library and of handlers. An escaped Exception is reported in a
// message box with its message; EAbort ends an action quietly and is not reported.

#include <stdexcept>
#include <string>
#include <string_view>

namespace plat {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual std::string_view ClassName() const { return "Exception"; }
    std::string Message() const { return what(); }
};

class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    explicit EAbort(const std::string& message) : Exception(message) {}
    std::string_view ClassName() const override { return "EAbort"; }
};

// A stored definition that cannot be found, read or loaded.
class EResourceError : public Exception {
public:
    using Exception::Exception;
    std::string_view ClassName() const override { return "EResourceError"; }
};

// The class name to show for any exception.
std::string ExceptionClassName(const std::exception& e);

}  // namespace plat
