#include "csecretstore.h"

#include <QPointer>

#include <qt6keychain/keychain.h>

namespace {

// A missing entry is an answer of the store; any other failure means none is there to keep it.
CSecretStore::Outcome OutcomeOf(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return CSecretStore::Outcome::Done;
    case QKeychain::EntryNotFound:
        return CSecretStore::Outcome::NotFound;
    default:
        return CSecretStore::Outcome::NoService;
    }
}

// The job reports once and deletes itself; never a clear-text fallback file. It has no parent:
// the secret service's answer comes back to the job, which must outlive its question, while
// the store it reports to may have gone.
void Start(QKeychain::Job* job, CSecretStore* store, std::function<void(QKeychain::Job*)> finished)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromLatin1(CSecretStore::FtpPasswordKey));
    const QPointer<CSecretStore> alive(store);
    QObject::connect(job, &QKeychain::Job::finished, job, [alive, finished](QKeychain::Job* done) {
        if (alive)
            finished(done);
    });
    job->start();
}

} // namespace

CSecretStore::CSecretStore(QObject* parent)
    : QObject(parent)
{
}

void CSecretStore::ReadFtpPassword(Done done)
{
    Start(new QKeychain::ReadPasswordJob(QString::fromLatin1(Service)), this, [done](QKeychain::Job* job) {
        const Outcome outcome = OutcomeOf(*job);
        done(outcome, outcome == Outcome::Done ? static_cast<QKeychain::ReadPasswordJob*>(job)->textData() : QString());
    });
}

void CSecretStore::WriteFtpPassword(const QString& password, Done done)
{
    QKeychain::Job* job = nullptr;
    if (password.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(QString::fromLatin1(Service));
    } else {
        auto* write = new QKeychain::WritePasswordJob(QString::fromLatin1(Service));
        write->setTextData(password);
        job = write;
    }
    Start(job, this, [done](QKeychain::Job* finished) {
        const Outcome outcome = OutcomeOf(*finished);
        // Removing what was never stored leaves the store as asked.
        done(outcome == Outcome::NotFound ? Outcome::Done : outcome, QString());
    });
}
