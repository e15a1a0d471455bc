/*
 * Turns an error and its chain of causes into one text, the two `Describe` overloads calling each
 * other until no inner error is left.
 */
#include "base/error.h"

#include "base/type_name.h"

namespace base {

Error::Error(std::string message, std::exception_ptr inner) : message(std::move(message)), inner(inner) {}

std::string Describe(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    if (!ours) return ShortTypeName(typeid(error)) + ": " + error.what();

    std::string text = std::string(ours->Kind()) + ": " + ours->Message();
    if (ours->Inner()) text += " ---> " + Describe(ours->Inner());
    return text;
}

std::string Describe(std::exception_ptr error) {
    if (!error) return "";
    try {
        // Rethrowing makes the held object reachable; anything not derived from `std::exception`
        // ends in the last handler.
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return Describe(thrown);
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace base
