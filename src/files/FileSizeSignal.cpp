/*
 * Sets SIGXFSZ to be ignored for the whole process.
 */
#include "FileSizeSignal.h"

#include <csignal>

namespace qel::files {

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace qel::files
