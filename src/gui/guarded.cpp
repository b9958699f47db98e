/*
 * Turns the exception being handled into text and shows it through objDialogs.
 * reportCurrentException rethrows it to learn its type, then picks the reportText overload with or
 * without a message.
 */
#include "gui/guarded.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/global_variables.h"

namespace Guarded {

namespace {
std::string demangled(const char* name)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}
}  // namespace

std::string reportText(const std::exception& error)
{
    return demangled(typeid(error).name()) + "\r\r" + error.what();
}

std::string reportText()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    return (type ? demangled(type->name()) : std::string("unknown exception")) + "\r\r";
}

void reportCurrentException()
{
    std::string text;
    try {
        // A rethrow needs an exception in flight; outside a catch block it would end the program.
        throw;
    } catch (const std::exception& error) {
        text = reportText(error);
    } catch (...) {
        text = reportText();
    }
    // The plain box of one text: the stop-sign box is the calculator's own error report.
    Global_Variables::objDialogs->showMessage(text);
}

}  // namespace Guarded
