/*
 * Builds the text by recursion: texts and integers return early, other values without a table get
 * their type name in front, and a table passes each list item and then each field through
 * valueText again.
 */
#include "fuzz/ValueText.h"

namespace fuzz {

std::string valueText(const rt::Value& value)
{
    if (value.isText())
        return "\"" + *value.text() + "\"";
    const rt::Table* table = value.table();
    if (value.isInteger())
        return "int " + value.toString();
    if (!table)
        return std::string(value.typeName()) + " " + value.toString();
    std::string out = "{";
    for (const rt::Value& item : table->list)
        out += valueText(item) + ",";
    out += "|";
    for (const auto& [key, field] : table->fields)
        out += key + "=" + valueText(field) + ",";
    return out + "}";
}

}  // namespace fuzz
