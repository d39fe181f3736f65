// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/kova-solve/case_json.h"

#include "solvers/parametric_system.h"

#include <algorithm>

namespace kova {

// Turns a critical value into a JSON item, placed by "at" up to degree 2 and by "roots_of" above
// it, where each factor is named once per CaseNames object.
std::optional<nlohmann::ordered_json> CaseNames::named(const algebra::CriticalValue& value) {
    nlohmann::ordered_json item = {{"when", criticalValueAscii(letter_, value)}};
    if (value.degree <= 2) {
        item["at"] = value.value.ascii;
        return item;
    }
    const std::string& factor = value.factorText.ascii;
    if (std::find(factors_.begin(), factors_.end(), factor) != factors_.end()) {
        // An earlier call already named this factor.
        return std::nullopt;
    }
    factors_.push_back(factor);
    item["roots_of"] = factor;
    return item;
}

} // namespace kova
