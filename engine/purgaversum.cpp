#include "purgaversum.h"

namespace scansio {

namespace {
constexpr std::string_view maiusculae = "ABCDEFGHIJKLMNOPQRSTUVXYZ";
constexpr std::string_view minusculae = "abcdefghijklmnopqrstuvxyz";
constexpr std::string_view interpunctio = "!\"(),.:;?[]";
} // namespace

void purgaversum(std::string_view textus, std::string& versus)
{
    textus = textus.substr(0, longitudomaxima);
    versus.clear();
    for (char c : textus) {
        // W is no letter of the Latin alphabet: it keeps its case.
        if (auto k = maiusculae.find(c); k != std::string_view::npos)
            c = minusculae[k];
        if (interpunctio.find(c) != std::string_view::npos)
            continue;
        // Only the plain space counts: no-break spaces and the like stay as they are.
        if (c == ' ' && !versus.empty() && versus.back() == ' ')
            continue;
        versus.push_back(c);
    }
    if (!versus.empty() && versus.front() == ' ')
        versus.erase(0, 1);
    if (!versus.empty() && versus.back() == ' ')
        versus.pop_back();
}

std::string purgaversum(std::string_view textus)
{
    std::string versus;
    purgaversum(textus, versus);
    return versus;
}

} // namespace scansio
