#pragma once
// Over the file-size limit (ulimit -f, prlimit --fsize) the system kills a writing process with SIGXFSZ
// before its write can fail: no message, and an editor's unsaved work is gone. Every program ignores the
// signal at its start, so the write fails with EFBIG, the save says "the file would be too large" and the
// old file stays.

namespace qel::files {

void ignoreFileSizeSignal();

} // namespace qel::files
