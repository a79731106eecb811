/*
 * Gathers what went wrong while a form and its styles were loaded, as one readable line per
 * problem. CollectDiagnostics goes from the form's own definition to the default style, then to
 * the style books among the form's components, and ends with a walk down the element tree for
 * looks that lack parts. The helpers append to one shared vector, so the lines come out in that
 * order, and an empty result means nothing was found.
 */
#include "plat/runtime/Diagnostics.h"

#include "plat/styles/StyleLookup.h"
#include "plat/styles/TStyleBook.h"
#include "plat/window/TForm.h"

namespace plat {

namespace {
void bookDiagnostics(const std::string& source, const TStyleBook& book, std::vector<std::string>& out) {
    if (book.LastError()) out.push_back(source + ": refused: " + book.LastError()->describe());
    for (const LoadFault& f : book.Skipped()) out.push_back(source + ": " + f.describe());
}

// A null book and the form's default style, compared by address, share one name.
std::string bookName(const TStyleBook* book, const TForm& form) {
    if (!book || book == &form.Styles().DefaultStyle()) return "default style";
    return book->Name() + " (" + book->StyleResource() + ")";
}

// Every styled control at every depth, those nested in looks among them, whose look in use
// lacks a part its class needs.
void missingParts(const TElement& element, const TForm& form, std::vector<std::string>& out) {
    // Elements that are not styled controls add no line, but the walk still goes through their
    // children.
    if (const auto* styled = dynamic_cast<const TStyledControl*>(&element)) {
        for (std::string_view part : styled->MissingParts()) {
            const std::string key = styled->StyleSource() ? styled->StyleSource()->StyleName() : std::string();
            std::string who(styled->ClassName());
            if (!styled->Name().empty()) who += " " + styled->Name();
            // For example, "Dark (dark.style): look 'button' for TButton Save lacks the required
            // part 'text'"; a control without a style source gives an empty key between the
            // quotes.
            out.push_back(bookName(styled->StyleSourceBook(), form) + ": look '" + key + "' for " + who +
                          " lacks the required part '" + std::string(part) + "'");
        }
    }
    // A control's look is among its children.
    for (const TElement* child : element.Children()) missingParts(*child, form, out);
}
}  // namespace

std::vector<std::string> CollectDiagnostics(const TForm& form) {
    std::vector<std::string> out;
    const std::string definition = "definition " + std::string(form.ClassName());
    const LoadReport& report = form.DefinitionReport();
    // The error is read only when the load failed, while skipped faults are listed either way.
    if (!report.ok) out.push_back(definition + ": refused: " + report.error.describe());
    for (const LoadFault& f : report.skipped) out.push_back(definition + ": " + f.describe());
    bookDiagnostics("default style", form.Styles().DefaultStyle(), out);
    for (const TComponent* c : form.Components())
        if (const auto* book = dynamic_cast<const TStyleBook*>(c))
            bookDiagnostics(book->Name() + " (" + book->StyleResource() + ")", *book, out);
    missingParts(form, form, out);
    return out;
}

}  // namespace plat
