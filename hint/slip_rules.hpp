#pragma once

#include "hint/rule_hint.hpp"
#include "hint/typed_slip.hpp"

namespace cramer::slip {

// The rules: each gives what to say for its slip, or does not fit.
RuleHint fractionHint(const Typed& typed);    // fraction_hint.cpp
RuleHint separatorHint(const Typed& typed);   // separator_hint.cpp
RuleHint spaceGroupHint(const Typed& typed);  //   "
RuleHint powerHint(const Typed& typed);       // other_slip_hints.cpp
RuleHint equationHint(const Typed& typed);    //   "
RuleHint lettersHint(const Typed& typed);     //   "
RuleHint signHint(const Typed& typed);        //   "
RuleHint exponentHint(const Typed& typed);    //   "
RuleHint plainHint(const Typed& typed);       //   "

}  // namespace cramer::slip
