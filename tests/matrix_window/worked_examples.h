// The report lines of the worked examples that read the same in every locale (integers only).
#pragma once

#include <QStringList>

namespace kova::testing {

// 2x + 3y = 8, x - y = -1.
inline const QStringList cramer2Example = {
    "[2x  3y  = 8", " 1x -1y  = -1]", "Delta =", "-5", "x =", "1", "y =", "2"};
// x + y + z = 6, 2x - y + z = 3, x + 2y - z = 2.
inline const QStringList cramer3Example = {"[1x 1y 1z  = 6",
                                           " 2x -1y 1z  = 3",
                                           " 1x 2y -1z  = 2]",
                                           "Delta =",
                                           "7",
                                           "x =",
                                           "1",
                                           "y =",
                                           "2",
                                           "z =",
                                           "3"};
// Rows 2, 1, 5 and 1, 3, 10 of the system grid.
inline const QStringList gaussJordanExample = {
    "[", "2 1 5 ", "1 3 10 ", "]", "La solución despues de aplicar el metodo de Gauss-Jordan",
    "[", "1 0 1 ", "0 1 3 ",  "]", "x[1] =",
    "1", "x[2] =", "3"};

} // namespace kova::testing
