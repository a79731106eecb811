/*
 * Fills a form from the resource text of the given name: find, parse, then load with the form as
 * options.root, so named objects reach its fields and events its methods.
 */
#include "plat/core/FormDefinition.h"

#include <string>

#include "plat/core/Exception.h"
#include "plat/core/Loader.h"
#include "plat/core/Notation.h"
#include "plat/core/Resources.h"
#include "plat/core/TElement.h"

namespace plat {

LoadReport LoadFormDefinition(TElement& root, std::string_view name) {
    const std::string_view text = resources::find(name);
    if (text.empty()) throw EResourceError("Resource " + std::string(name) + " not found");
    notation::ReadResult read = notation::read(text);
    if (!read) throw EResourceError(std::string(name) + ", " + read.error().describe());
    LoadOptions options;
    options.root = &root;
    const LoadReport report = loadInto(root, read.document().root, options);
    // A refused text throws; values merely skipped stay in the returned report.
    if (!report.ok) throw EResourceError(std::string(name) + ", " + report.error.describe());
    return report;
}

}  // namespace plat
