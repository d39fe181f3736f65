/* SPDX-License-Identifier: GPL-2.0-or-later */
/* A recursive-descent reader of the ASCII notation into qqbar values. */
#include "algebraic_zero.h"

#include <calcium/qqbar.h>

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

/* Computes the value while it parses, with one function per level of precedence: sum, product,
   unary, power and primary, which goes back to sum inside brackets. They share the Reader, whose
   position moves forward and whose failed flag is never cleared, so parsing runs on after an error
   and the entry point looks at the flag once, at the end. Each function writes into a qqbar its
   caller has initialised. */
typedef struct {
    const char* at;
    int failed;
} Reader;

static void skipBlanks(Reader* r) {
    while (*r->at == ' ') {
        ++r->at;
    }
}

/* On a mismatch just the blanks are consumed, so callers can try one token after another. A token
   has no inner blanks: "sqrt (" is not taken. */
static int accept(Reader* r, const char* token) {
    skipBlanks(r);
    const size_t length = strlen(token);
    if (strncmp(r->at, token, length) == 0) {
        r->at += length;
        return 1;
    }
    return 0;
}

static void sum(Reader* r, qqbar_t result);

static void primary(Reader* r, qqbar_t result) {
    skipBlanks(r);
    if (accept(r, "(")) {
        sum(r, result);
        if (!accept(r, ")")) {
            r->failed = 1;
        }
    } else if (accept(r, "sqrt(")) {
        sum(r, result);
        if (!accept(r, ")")) {
            r->failed = 1;
        }
        qqbar_sqrt(result, result);
    } else if (accept(r, "I")) {
        qqbar_i(result);
    } else if (isdigit((unsigned char)*r->at)) {
        const char* start = r->at;
        while (isdigit((unsigned char)*r->at)) {
            ++r->at;
        }
        const size_t length = (size_t)(r->at - start);
        /* fmpz_set_str needs a terminated string; going through fmpz lets an integer exceed a
           machine word. */
        char* digits = malloc(length + 1);
        memcpy(digits, start, length);
        digits[length] = '\0';
        fmpz_t n;
        fmpz_init(n);
        fmpz_set_str(n, digits, 10);
        qqbar_set_fmpz(result, n);
        fmpz_clear(n);
        free(digits);
    } else {
        r->failed = 1;
        qqbar_zero(result);
    }
}

/* One exponent at most: "2^3^2" leaves "^2" unread and ends as -1. */
static void power(Reader* r, qqbar_t result) {
    primary(r, result);
    if (accept(r, "^")) {
        skipBlanks(r);
        const long exponent = strtol(r->at, (char**)&r->at, 10);
        qqbar_pow_ui(result, result, (ulong)exponent);
    }
}

/* The minus binds looser than the power, so "-2^2" is -4. */
static void unary(Reader* r, qqbar_t result) {
    if (accept(r, "-")) {
        unary(r, result);
        qqbar_neg(result, result);
        return;
    }
    power(r, result);
}

static void product(Reader* r, qqbar_t result) {
    unary(r, result);
    qqbar_t factor;
    qqbar_init(factor);
    for (;;) {
        if (accept(r, "*")) {
            unary(r, factor);
            qqbar_mul(result, result, factor);
        } else if (accept(r, "/")) {
            unary(r, factor);
            /* Tested before dividing, and left by break so that factor is still cleared. */
            if (qqbar_is_zero(factor)) {
                r->failed = 1;
                break;
            }
            qqbar_div(result, result, factor);
        } else {
            break;
        }
    }
    qqbar_clear(factor);
}

static void sum(Reader* r, qqbar_t result) {
    product(r, result);
    qqbar_t term;
    qqbar_init(term);
    for (;;) {
        if (accept(r, "+")) {
            product(r, term);
            qqbar_add(result, result, term);
        } else if (accept(r, "-")) {
            product(r, term);
            qqbar_sub(result, result, term);
        } else {
            break;
        }
    }
    qqbar_clear(term);
}

int kova_test_is_zero(const char* expression) {
    Reader r = {expression, 0};
    qqbar_t value;
    qqbar_init(value);
    sum(&r, value);
    skipBlanks(&r);
    /* Text left over, as in "1)", counts as unreadable. */
    const int answer = r.failed || *r.at != '\0' ? -1 : qqbar_is_zero(value);
    qqbar_clear(value);
    return answer;
}
