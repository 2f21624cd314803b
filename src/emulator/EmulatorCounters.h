#pragma once
// What a simulated module has seen and sent, for tests and benchmarks.

namespace qel::emu {

struct EmulatorCounters
{
    int outputReports = 0;    // output reports written to the module
    int writesWhileBusy = 0;  // of those, written while the module was still Busy with an earlier one
    int inputReports = 0;     // input reports sent
    int readRequests = 0;     // read requests 0x80..0xA0 taken
    int answers = 0;          // responses sent (new sequence number)
    int storedSets = 0;       // set commands that changed the store
    int refusedCommands = 0;  // refused: password demanded, locked, unknown command or item
    int endExchanges = 0;     // 0x41 (and 0x40)
    int passwordAttempts = 0; // 0x42
    int monitoringBlocks = 0;
};

} // namespace qel::emu
