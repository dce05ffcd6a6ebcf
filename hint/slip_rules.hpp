#pragma once

#include "hint/rule_hint.hpp"
#include "hint/slip_reading.hpp"

namespace cramer::slip {

// The rules: each gives what to say for its slip, or does not fit.
RuleHint fractionHint(const SlipReading& reading);    // fraction_hint.cpp
RuleHint separatorHint(const SlipReading& reading);   // separator_hint.cpp
RuleHint spaceGroupHint(const SlipReading& reading);  //   "
RuleHint powerHint(const SlipReading& reading);       // other_slip_hints.cpp
RuleHint equationHint(const SlipReading& reading);    //   "
RuleHint lettersHint(const SlipReading& reading);     //   "
RuleHint signHint(const SlipReading& reading);        //   "
RuleHint exponentHint(const SlipReading& reading);    //   "
RuleHint plainHint(const SlipReading& reading);       //   "

}  // namespace cramer::slip
