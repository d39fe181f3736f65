// SPDX-License-Identifier: GPL-2.0-or-later
// The report of a diagonalisation with a parameter.
#include "solvers/parametric_eigen.h"

#include "solvers/exact_algebra.h"
#include "solvers/exam_text.h"
#include "solvers/parametric_system.h"

namespace kova {

namespace {

using algebra::CriticalValue;
using algebra::EigenCriticalValue;
using algebra::EigenPlace;
using algebra::PlaceEigenvalue;

// Words the discussion of a matrix's eigenvalues with a parameter as Spanish report lines. The
// cells are read into polynomials and a letter, the algebra module discusses them, and the
// resulting EigenDiscussion is written out as p(λ), the eigenvalues, the general case, the case at
// each critical value and a closing summary. The helpers take their text from the `report` form of
// the expressions and append to one vector, so the order of the calls is the order of the report.
std::string multiplicityText(int algebraic) {
    switch (algebraic) {
    case 1:
        return "";
    case 2:
        return " (doble)";
    case 3:
        return " (triple)";
    default:
        return " (multiplicidad " + integerText(algebraic) + ")";
    }
}

// The multiplicity is written only from 2 on: the eigenvalues 1 (algebraic 2) and 3 (algebraic 1)
// give "Autovalores: λ = 1 (doble), λ = 3".
std::string eigenvaluesLine(const EigenPlace& general) {
    std::vector<std::string> items;
    for (const PlaceEigenvalue& eigenvalue : general.eigenvalues) {
        items.push_back("λ = " + eigenvalue.value.report + multiplicityText(eigenvalue.algebraic));
    }
    return "Autovalores: " + listText(items, ", ");
}

// "λ = 1: multiplicidad algebraica 2, rango(A − I) = 2, dim V(1) = 3 − 2 = 1"
std::string eigenvalueLine(const PlaceEigenvalue& eigenvalue, int order) {
    const std::string& value = eigenvalue.value.report;
    return "λ = " + value + ": multiplicidad algebraica " + integerText(eigenvalue.algebraic) +
           ", rango(" + eigenvalue.shifted.report + ") = " + integerText(eigenvalue.rank) +
           ", dim V(" + value + ") = " + integerText(order) + " − " + integerText(eigenvalue.rank) +
           " = " + integerText(eigenvalue.geometric);
}

// `place.defective` is an index into `place.eigenvalues` and is read only when the place is not
// diagonalizable. It must then be in range, since operator[] does not check it.
std::string verdictLine(const EigenPlace& place, int order) {
    if (place.diagonalizable) {
        return diagonalizableSentence("A", order);
    }
    const PlaceEigenvalue& defective = place.eigenvalues[static_cast<std::size_t>(place.defective)];
    return "A no es diagonalizable: " + multiplicitiesDifferClause("λ = " + defective.value.report,
                                                                   defective.algebraic,
                                                                   defective.geometric);
}

// One case of the report: its condition, one line for each eigenvalue there, and the verdict these
// lines justify. `order` is the size of the matrix, from which each rank is subtracted to give the
// dimension.
void appendPlace(std::vector<std::string>& lines, const std::string& heading,
                 const EigenPlace& place, int order) {
    lines.push_back(heading);
    for (const PlaceEigenvalue& eigenvalue : place.eigenvalues) {
        lines.push_back(eigenvalueLine(eigenvalue, order));
    }
    lines.push_back(verdictLine(place, order));
}

// Keeps the order of `critical` and drops the eigenvalues of each place, because the texts of the
// summary need only the value of the parameter.
std::vector<CriticalValue> valuesWhere(const std::vector<EigenCriticalValue>& critical,
                                       bool diagonalizable) {
    std::vector<CriticalValue> values;
    for (const EigenCriticalValue& value : critical) {
        if (value.place.diagonalizable == diagonalizable) {
            values.push_back(value.value);
        }
    }
    return values;
}

// The values of the parameter where A diagonalises, in one sentence.
std::string summaryLine(const algebra::EigenDiscussion& discussion, const std::string& a,
                        const NumberFormat& format) {
    const bool general = discussion.general.diagonalizable;
    // The places whose verdict differs from the general one.
    const std::vector<CriticalValue> exceptions = valuesWhere(discussion.critical, !general);
    // With no exception the general verdict holds at the critical values too, so it can be stated
    // for every value of the parameter.
    if (exceptions.empty()) {
        return general ? "A es diagonalizable para todo valor de " + a
                       : "A no es diagonalizable para ningún valor de " + a;
    }
    // A general "yes" is limited by what must be excluded, and all the exclusions must hold
    // together, hence " y ". A general "no" is lifted at the exceptions, and one of them is
    // enough, hence " o " below.
    if (general) {
        return "A es diagonalizable si y solo si " + listText(exclusionsOf(a, exceptions), " y ");
    }
    std::vector<std::string> places;
    for (const CriticalValue& value : exceptions) {
        places.push_back(criticalValueText(a, value, format));
    }
    return "A es diagonalizable si y solo si " + listText(places, " o ");
}

} // namespace

algebra::EigenDiscussion discussParametricEigen(const std::vector<std::vector<std::string>>& cells,
                                                const NumberFormat& format) {
    const ReadRows read = readRows(cells, format);
    return algebraModule().discussEigen(read.rows, read.letter);
}

std::vector<std::string> parametricEigenReportLines(const algebra::EigenDiscussion& discussion,
                                                    const std::string& letter,
                                                    const NumberFormat& format) {
    // Without the split there are no cases to report, so this returns before the eigenvalues or
    // the critical values are read.
    if (!discussion.splits) {
        return {"La discusión de la diagonalización por casos no está disponible: p(λ) no se "
                "descompone en factores lineales en λ con raíces polinómicas en " +
                letter};
    }
    std::vector<std::string> lines{"p(λ) = |A − λ·I| = " + discussion.polynomial.report};
    // The comparison is on the written text: when both forms read the same, a second "p(λ) =" line
    // would only repeat the first.
    if (discussion.factored.report != discussion.polynomial.report) {
        lines.push_back("p(λ) = " + discussion.factored.report);
    }
    lines.push_back(eigenvaluesLine(discussion.general));
    // exclusionsOf() takes plain critical values, so they are taken out of their eigenvalue
    // records first.
    std::vector<CriticalValue> all;
    for (const EigenCriticalValue& value : discussion.critical) {
        all.push_back(value.value);
    }
    const std::vector<std::string> exclusions = exclusionsOf(letter, all);
    appendPlace(lines,
                exclusions.empty() ? "Para todo valor de " + letter + ":"
                                   : "Si " + listText(exclusions, " y ") + ":",
                discussion.general, discussion.order);
    // Each critical value has its own block, even when several are roots of one factor. The
    // general heading above names such a factor once.
    for (const EigenCriticalValue& value : discussion.critical) {
        appendPlace(lines, "Si " + criticalValueText(letter, value.value, format) + ":",
                    value.place, discussion.order);
    }
    lines.push_back(summaryLine(discussion, letter, format));
    return lines;
}

// Reads the cells here and does not call discussParametricEigen(), because that function returns
// the discussion without the letter, which the report lines need.
std::vector<std::string> parametricEigenLines(const std::vector<std::vector<std::string>>& cells,
                                              const NumberFormat& format) {
    const ReadRows read = readRows(cells, format);
    return parametricEigenReportLines(algebraModule().discussEigen(read.rows, read.letter),
                                      read.letter, format);
}

} // namespace kova
