/*
 * Keeps one row per port behind one mutex, so worker threads can update fields while the printing
 * thread erases and redraws the table with ANSI escapes. erase moves the cursor up by the number
 * of rows drawn last and clears everything below. A line can then be printed before draw repaints
 * the table.
 */
#include "StatusBoard.h"

namespace qelctl {

int StatusBoard::addRow(const QString& port)
{
    QMutexLocker lock(&m_mutex);
    // A new row starts with the step "waiting" and an empty module, progress and result.
    m_rows.push_back({port, {}, QStringLiteral("waiting"), {}, {}});
    return int(m_rows.size()) - 1;
}

void StatusBoard::setModule(int row, const QString& module)
{
    QMutexLocker lock(&m_mutex);
    // at() throws on an index out of range. Setting a module also clears the result, so the port
    // no longer shows the previous module's outcome.
    m_rows.at(row).module = module;
    m_rows.at(row).result.clear();
}

void StatusBoard::setStep(int row, const QString& step, const QString& progress)
{
    QMutexLocker lock(&m_mutex);
    m_rows.at(row).step = step;
    m_rows.at(row).progress = progress;
}

void StatusBoard::setResult(int row, const QString& result)
{
    QMutexLocker lock(&m_mutex);
    m_rows.at(row).result = result;
}

void StatusBoard::erase(QTextStream& terminal)
{
    QMutexLocker lock(&m_mutex);
    if (m_drawn > 0)
        terminal << "\x1b[" << m_drawn << "A\r\x1b[J"; // up to the first row, then clear to the screen's end
    m_drawn = 0;
    terminal.flush();
}

void StatusBoard::draw(QTextStream& terminal)
{
    QMutexLocker lock(&m_mutex);
    for (const Row& r : m_rows) {
        // Port and module are cut and padded to 28 and 16 columns. Step and progress are only
        // padded, so longer values push the later columns to the right.
        terminal << r.port.left(28).leftJustified(28) << " " << r.module.left(16).leftJustified(16) << " "
                 << r.step.leftJustified(10) << " " << r.progress.leftJustified(10) << " " << r.result << "\n";
    }
    // Records how many lines the next erase must climb.
    m_drawn = int(m_rows.size());
    terminal.flush();
}

} // namespace qelctl
