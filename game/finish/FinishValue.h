#pragma once
// FinishValue: one era's finish wall, as the health of every block of each row. Its length is the
// number of rows that stand in that era; rows past it stay hidden.
#include <boost/describe/class.hpp>

#include <vector>

namespace game {

struct FinishValue {
    /// Entry k: the health of each block of row k (k = 0 nearest the squad).
    std::vector<int> values;
};
BOOST_DESCRIBE_STRUCT(FinishValue, (), (values))

} // namespace game
