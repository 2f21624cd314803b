#pragma once
// Binds every answer event of a link, so that each answer is acknowledged and a read-out walks to its end,
// for tools that watch answerDecoded instead of handling the events one by one (the command line,
// benchmarks). The binding lasts as long as the context object.

class QObject;

namespace qel {

class TQEL2;

void bindEveryAnswer(TQEL2& link, QObject* context);

} // namespace qel
