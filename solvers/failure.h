// The solvers' failure signal: one exception type, raised by a conversion or an arithmetic
// operation and caught by the command frame, which turns it into the error report.
#pragma once

#include <stdexcept>

namespace kova {

// Nobody reads its message for the user (the error dialog's text is fixed); it helps tests.
class SolveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kova
