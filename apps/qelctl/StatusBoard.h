#pragma once
// The bench's status on a terminal: one row per port (port, module, step, progress, result), drawn below
// the lines already printed and redrawn in place. Rows are set from the ports' threads; drawing happens
// under the caller's lock of the run (erase, print a line, draw again).

#include <QMutex>
#include <QString>
#include <QTextStream>

#include <vector>

namespace qelctl {

class StatusBoard
{
public:
    struct Row
    {
        QString port;
        QString module;
        QString step;
        QString progress;
        QString result;
    };

    // Adds a port's row; returns its index.
    int addRow(const QString& port);
    void setModule(int row, const QString& module);
    void setStep(int row, const QString& step, const QString& progress = {});
    void setResult(int row, const QString& result);

    // Removes the rows drawn last from the terminal, so that a line can be printed above them.
    void erase(QTextStream& terminal);
    void draw(QTextStream& terminal);

private:
    QMutex m_mutex;
    std::vector<Row> m_rows;
    int m_drawn = 0;
};

} // namespace qelctl
