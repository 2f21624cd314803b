#pragma once

#include "Command.h"

namespace qelctl {

// Lists the modules plugged into the bench's ports: port, product, serial, firmware.
class DevicesCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("devices")}; }
    QString summary() const override { return QStringLiteral("list the modules plugged (port, product, serial)"); }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
