// The monitoring block of an input report: state words and the serial line's text, as the link raises them.
#include "FuzzInput.h"
#include "HidBus.h"
#include "TQEL2.h"

namespace {

class NoDevice : public qel::HidBus
{
public:
    QList<qel::HidDeviceInfo> devices() const override { return {}; }
    bool takeDevice(const QString&) override { return false; }
    void releaseDevice() override {}
    bool hasTakenDevice() const override { return false; }
    bool writeReport(const QByteArray&) override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    // The link takes the bus as its child; both live until the process ends.
    static qel::TQEL2* const link = [] {
        auto* l = new qel::TQEL2(new NoDevice);
        QObject::connect(l, &qel::TQEL2::OnState, [](quint8, quint8, quint8, quint16, quint8, quint8) {});
        QObject::connect(l, &qel::TQEL2::OnUsart, [](const QByteArray& text, bool) { (void)text.size(); });
        return l;
    }();
    link->decodeMonitoring(fuzzBytes(data, size));
    return 0;
}
