// SPDX-License-Identifier: GPL-2.0-or-later
// Names each case of a table test after its `name` member, so test lists and failures say the
// input ("3x3 with empty centre cell") instead of a running number.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kova::test {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return std::string(tested.param.name);
    }
};

} // namespace kova::test
