#pragma once
// One loader per user: the first start holds a lock and listens on a local socket beside it; a later start
// asks the first, through that socket, to bring its window to the front (and to open the template it was started
// with), and leaves. A lock or socket left
// behind by a loader that died does not block the next start.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace qel::ui {

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        First,       // this process runs the loader
        Other,       // a loader runs already and was asked to show itself
        Unreachable, // a loader holds the lock but could not be reached
    };

    // directory: where the lock and the socket live (one per user, e.g. the runtime folder).
    explicit SingleInstance(const QString& directory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The per-user folder of the running session, or the temporary folder when there is none.
    static QString userDirectory();

    // templateFile: a template a later start was given (as an absolute path), for the running loader to open.
    Role start(const QString& templateFile = {});
    QString socketPath() const;

signals:
    // A later start asked this one to show its window.
    void activationRequested();
    // A later start was given this template (an absolute path): the running loader opens it.
    void templateRequested(const QString& path);

private:
    bool askRunningToShow(const QString& templateFile);

    QString m_directory;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace qel::ui
