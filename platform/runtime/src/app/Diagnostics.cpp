#include "plat/runtime/Diagnostics.h"

#include "plat/styles/TStyleBook.h"
#include "plat/window/TForm.h"

namespace plat {

namespace {
void bookDiagnostics(const std::string& source, const TStyleBook& book, std::vector<std::string>& out) {
    if (book.LastError()) out.push_back(source + ": refused: " + book.LastError()->describe());
    for (const LoadFault& f : book.Skipped()) out.push_back(source + ": " + f.describe());
}
}  // namespace

std::vector<std::string> CollectDiagnostics(const TForm& form) {
    std::vector<std::string> out;
    const std::string definition = "definition " + std::string(form.ClassName());
    const LoadReport& report = form.DefinitionReport();
    if (!report.ok) out.push_back(definition + ": refused: " + report.error.describe());
    for (const LoadFault& f : report.skipped) out.push_back(definition + ": " + f.describe());
    bookDiagnostics("default style", form.Styles().DefaultStyle(), out);
    for (const TComponent* c : form.Components())
        if (const auto* book = dynamic_cast<const TStyleBook*>(c))
            bookDiagnostics(book->Name() + " (" + book->StyleResource() + ")", *book, out);
    return out;
}

}  // namespace plat
