#pragma once

// The bytes every state file (cfg.txt) begins and ends with, as the engine
// must read them: written out here once for the core's tests and the
// window's.

namespace deck::test {

constexpr char StateHead[] = "[Statedef 7900]\r\nPhysics=N\r\nAnim=9999\r\n\r\n";
constexpr char StateTail[] = "[State 7900]\r\nType=ChangeState\r\nTrigger1=Time>0\r\nValue=7901\r";

} // namespace deck::test
