// SPDX-License-Identifier: GPL-2.0-or-later
// How the batch solver's JSON names a case of a discussion by cases: {"when": "a = 2", "at": "2"},
// or {"when": "a^3 - a - 1 = 0", "roots_of": "a^3 - a - 1"} for the roots of a factor of degree 3
// or more, which one case stands for.
#pragma once

#include "solvers/algebra/parametric_analysis.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kova {

class CaseNames {
public:
    explicit CaseNames(std::string letter) : letter_(std::move(letter)) {}
    // The case's object; nothing for a further root of a factor already named.
    std::optional<nlohmann::ordered_json> named(const algebra::CriticalValue& value);

private:
    std::string letter_;
    std::vector<std::string> factors_;
};

} // namespace kova
