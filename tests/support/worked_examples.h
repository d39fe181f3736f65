// SPDX-License-Identifier: GPL-2.0-or-later
// The worked examples every layer's tests run, from the solvers to the windows and the batch
// solver: the cells a user types and the report lines the program appends, written with a
// decimal point. withDecimalComma() gives the same example as a comma-decimal user types and
// reads it. Plain C++, so the Qt-free tests share it too.
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace kova::test {

struct WorkedExample {
    const char* name;
    bool systemGrid;                             // typed into the system grid, else determinants
    std::vector<std::vector<std::string>> cells; // cells[r][c]: column c + 1, row r + 1
    std::vector<std::string> lines;
};

inline const std::string kGaussJordanHeading =
    "La solución despues de aplicar el metodo de Gauss-Jordan";

inline const WorkedExample kDeterminant2{
    "Determinant2", false, {{"1", "2"}, {"3", "4"}}, {"[1 2", "3 4]", "Det A = ", "-2"}};
inline const WorkedExample kDeterminant3{"Determinant3",
                                         false,
                                         {{"2", "0", "1"}, {"1", "3", "2"}, {"1", "1", "4"}},
                                         {"[2 0 1", "1 3 2", "1 1 4]", "Det A = ", "18"}};
// The echo keeps the cell as typed; the value is the number's.
inline const WorkedExample kDeterminant2TypedDecimal{"Determinant2TypedDecimal",
                                                     false,
                                                     {{"1.50", "2"}, {"3", "4"}},
                                                     {"[1.50 2", "3 4]", "Det A = ", "0"}};
inline const WorkedExample kDeterminant2FractionalValue{"Determinant2FractionalValue",
                                                        false,
                                                        {{"0.5", "0"}, {"0", "3"}},
                                                        {"[0.5 0", "0 3]", "Det A = ", "1.5"}};
// 2x + 3y = 8, x - y = -1.
inline const WorkedExample kCramer2{
    "Cramer2",
    false,
    {{"2", "3", "8"}, {"1", "-1", "-1"}},
    {"[2x  3y  = 8", " 1x -1y  = -1]", "Delta =", "-5", "x =", "1", "y =", "2"}};
// x + y + z = 6, 2x - y + z = 3, x + 2y - z = 2.
inline const WorkedExample kCramer3{
    "Cramer3",
    false,
    {{"1", "1", "1", "6"}, {"2", "-1", "1", "3"}, {"1", "2", "-1", "2"}},
    {"[1x 1y 1z  = 6", " 2x -1y 1z  = 3", " 1x 2y -1z  = 2]", "Delta =", "7", "x =", "1",
     "y =", "2", "z =", "3"}};
inline const WorkedExample kGaussJordan{"GaussJordan",
                                        true,
                                        {{"2", "1", "5"}, {"1", "3", "10"}},
                                        {"[", "2 1 5 ", "1 3 10 ", "]", kGaussJordanHeading, "[",
                                         "1 0 1 ", "0 1 3 ", "]", "x[1] =", "1", "x[2] =", "3"}};
inline const WorkedExample kGaussJordanOneUnknown{
    "GaussJordanOneUnknown",
    true,
    {{"2", "3"}},
    {"[", "2 3 ", "]", kGaussJordanHeading, "[", "1 1.5 ", "]", "x[1] =", "1.5"}};

inline const std::vector<WorkedExample> kWorkedExamples = {
    kDeterminant2, kDeterminant3, kDeterminant2TypedDecimal, kDeterminant2FractionalValue, kCramer2,
    kCramer3,      kGaussJordan,  kGaussJordanOneUnknown};

// Every decimal point between two digits, in the cells and in the lines, becomes a comma.
inline WorkedExample withDecimalComma(WorkedExample example) {
    auto convert = [](std::string& text) {
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
                text[i] = ',';
            }
        }
    };
    for (auto& row : example.cells) {
        for (std::string& cell : row) {
            convert(cell);
        }
    }
    for (std::string& line : example.lines) {
        convert(line);
    }
    return example;
}

// The report as a program writes it to a file or a terminal: each line ended by a newline.
inline std::string reportText(const WorkedExample& example) {
    std::string text;
    for (const std::string& line : example.lines) {
        text += line + '\n';
    }
    return text;
}

} // namespace kova::test
