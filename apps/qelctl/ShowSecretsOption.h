#pragma once
// --show-secrets, for the commands that print configuration lines: secret values are masked without it.

class QCommandLineOption;

namespace qelctl {

const QCommandLineOption& showSecretsOption();

} // namespace qelctl
