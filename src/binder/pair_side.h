#pragma once
// The two facing pages of a pair: the left page, then the right one (also their order among its children).
enum class PairSide { Left, Right };
