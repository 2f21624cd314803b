#pragma once
// --json: one JSON document on standard output instead of the readable lines, for scripts and fleet tools.

class QCommandLineOption;

namespace qelctl {

const QCommandLineOption& jsonOption();

} // namespace qelctl
