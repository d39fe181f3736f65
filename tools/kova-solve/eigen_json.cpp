// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalue keys of the JSON answer.
#include "tools/kova-solve/eigen_json.h"

#include "solvers/parametric_system.h"
#include "tools/kova-solve/case_json.h"

#include <algorithm>
#include <charconv>

namespace kova {

namespace {

using json = nlohmann::ordered_json;

// The shortest text that reads back as the same double, always with a '.' or an exponent so
// that it reads as a decimal: "2.0", "1.324717957244746", "-1e-20".
std::string approximation(double value) {
    // Called without a format, std::to_chars picks the shortest digits that read back as the same
    // double. The longest such text has 24 characters, as in "-2.2250738585072014e-308", so the
    // buffer cannot run out and the error code needs no test.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    std::string text(digits, written.ptr);
    // A whole value such as 2 comes out as "2" and gains ".0", while "1e-20" already holds an 'e'
    // and stays.
    if (text.find_first_of(".en") == std::string::npos) { // "n": "inf" and "nan" stay as they are
        text += ".0";
    }
    return text;
}

json asciiRows(const algebra::ExpressionRows& rows) {
    json array = json::array();
    for (const std::vector<algebra::Expression>& row : rows) {
        json& line = array.emplace_back(json::array());
        for (const algebra::Expression& value : row) {
            line.push_back(value.ascii);
        }
    }
    return array;
}

json eigenvalueObject(const algebra::Eigenvalue& eigenvalue) {
    json object;
    // The value key is present in either case: null tells the reader to look at "factor" for the
    // polynomial and at the approximations for the number.
    object["value"] = eigenvalue.exact ? json(eigenvalue.value.ascii) : json(nullptr);
    if (!eigenvalue.exact) {
        object["factor"] = eigenvalue.factor.ascii;
    }
    object["approx"] = approximation(eigenvalue.approximation);
    // A missing "approx_imag" is how a reader recognises a real eigenvalue; no zero is written for
    // it.
    if (!eigenvalue.real) {
        object["approx_imag"] = approximation(eigenvalue.approximationImaginary);
    }
    object["algebraic"] = eigenvalue.algebraic;
    object["geometric"] = eigenvalue.geometric;
    object["rank"] = eigenvalue.rank;
    if (eigenvalue.exact && !eigenvalue.basis.empty()) {
        object["basis"] = asciiRows(eigenvalue.basis);
    }
    return object;
}

json placeObject(const algebra::EigenPlace& place) {
    json eigenvalues = json::array();
    for (const algebra::PlaceEigenvalue& eigenvalue : place.eigenvalues) {
        // nlohmann/json turns a list whose items are all pairs starting with a string into an
        // object, so this appends one object and not nested arrays.
        eigenvalues.push_back({{"value", eigenvalue.value.ascii},
                               {"algebraic", eigenvalue.algebraic},
                               {"geometric", eigenvalue.geometric},
                               {"rank", eigenvalue.rank}});
    }
    return {{"eigenvalues", eigenvalues}, {"diagonalizable", place.diagonalizable}};
}

} // namespace

void addEigenAnalysis(json& object, const algebra::EigenAnalysis& analysis) {
    object["characteristic_polynomial"] = analysis.coefficients;
    object["characteristic_factored"] = analysis.factored.ascii;
    object["eigenvalues"] = json::array();
    for (const algebra::Eigenvalue& eigenvalue : analysis.eigenvalues) {
        object["eigenvalues"].push_back(eigenvalueObject(eigenvalue));
    }
    object["diagonalizable"] = analysis.diagonalizable;
    object["diagonalizable_complex"] = analysis.diagonalizableComplex;
    // P and D go together on the test of P alone. P_inverse and Q are tested separately, and each
    // key is left out, not set to null, when its matrix is empty.
    if (!analysis.p.empty()) {
        object["P"] = asciiRows(analysis.p);
        object["D"] = asciiRows(analysis.d);
    }
    if (!analysis.inverse.empty()) {
        object["P_inverse"] = asciiRows(analysis.inverse);
    }
    if (!analysis.q.empty()) {
        object["Q"] = asciiRows(analysis.q);
    }
}

json eigenDiscussionObject(const algebra::EigenDiscussion& discussion, const std::string& letter) {
    json object = {{"polynomial", discussion.polynomial.ascii}, {"splits", discussion.splits}};
    // Without a splitting polynomial the object ends here with two keys, so a script must test
    // "splits" before it reads "factored" or "cases".
    if (!discussion.splits) {
        return object;
    }
    object["factored"] = discussion.factored.ascii;
    json general = {{"when", "general"}};
    general.update(placeObject(discussion.general));
    object["cases"] = json::array({general});
    // One instance has to serve the whole loop, because it remembers the factors already named. A
    // new one for each value would repeat the case of a degree 3 factor for its other roots.
    CaseNames names(letter);
    for (const algebra::EigenCriticalValue& critical : discussion.critical) {
        if (std::optional<json> item = names.named(critical.value)) {
            // The place's keys join those that name the case, giving for instance "when", "at",
            // "eigenvalues" and "diagonalizable" side by side in one object.
            item->update(placeObject(critical.place));
            object["cases"].push_back(*item);
        }
    }
    return object;
}

} // namespace kova
