/* SPDX-License-Identifier: GPL-2.0-or-later */
/* Whether an exact algebraic expression in the batch solver's ASCII notation is 0, decided by
   Calcium's algebraic numbers (qqbar), apart from the program's own arithmetic so that tests can
   check its answers by substitution. C: Calcium's headers are not C++-clean. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Integers, I, sqrt(...), + - * / ^ (integer exponents) and parentheses. 1 where the value is
   exactly 0, 0 where it is not, -1 where the text cannot be read or divides by 0. */
int kova_test_is_zero(const char* expression);

#ifdef __cplusplus
}
#endif
