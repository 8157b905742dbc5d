// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "impressio/officina.h"

#include "communia/nuntius.h"
#include "impressio/impressio.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QPrinter>
#include <QPromise>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace impressio {
namespace {

using communia::nuntiaerrorem;

QString nonrespondet(const QString& quid)
{
    return QStringLiteral("Typographus non respondet : %1 imprimere non possum.").arg(quid);
}

QString occupatus(const QString& quid)
{
    return QStringLiteral("Typographus opus prius nondum absolvit : %1 imprimere non possum.").arg(quid);
}

// All that the window and the printing thread share; each holds it as long as
// it needs it, so neither can outlive it.
struct Vinculum {
    // The window has stopped waiting (it said the printer does not answer, or
    // it is gone): whatever the service says later, nothing is to come out.
    std::atomic<bool> relictum{false};
    std::mutex mutex;
    std::condition_variable mutatum;
    bool finitum = false; // the thread has let go of the printer and of the job (under mutex)
};

struct Responsum {
    bool factum = false;
    QString error;
    bool nullus = false; // there is no printer at all
};

// What the printing thread owns: the order and the promise of its answer.
struct Opus {
    Iussum iussum;
    QPromise<Responsum> promissum;
};

// The job most recently sent; only the window's thread reads or replaces it.
std::shared_ptr<Vinculum> currens;

bool finitum(Vinculum& v)
{
    const std::lock_guard<std::mutex> sera(v.mutex);
    return v.finitum;
}

// The printing thread. It touches nothing of the window's: only the order it
// owns, its promise and the link it shares.
void labora(std::shared_ptr<Vinculum> v, std::unique_ptr<Opus> opus)
{
    opus->promissum.start();
    Responsum r;
    {
        // Each step here may wait minutes on a silent service.
        std::unique_ptr<QPrinter> printer = typographus(opus->iussum.titulus);
        if (v->relictum)
            r.error = nonrespondet(opus->iussum.quid);
        else if (!printer)
            r.error = nullustypographus(opus->iussum.quid), r.nullus = true;
        else
            r.factum = opus->iussum.pinge(*printer, &r.error);
    }
    opus->iussum = Iussum{}; // the copies it was given go before the word that the printer is free
    {
        const std::lock_guard<std::mutex> sera(v->mutex);
        v->finitum = true;
    }
    v->mutatum.notify_all();
    // The answer goes last, so that whoever reads it finds the printer free.
    opus->promissum.addResult(std::move(r));
    opus->promissum.finish();
}

// The window's side of one job: it waits for the answer, or for the end of
// its patience, whichever comes first, tells the student what went wrong and
// goes. Gone with the window, it lets the job know that nobody waits for it.
class Custos : public QObject {
public:
    Custos(QWidget* parent, std::shared_ptr<Vinculum> v, const QFuture<Responsum>& futurum, QString titulusnuntii,
           QString quid, QString alia, std::function<void()> aliud)
        : QObject(parent), fenestra_(parent), vinculum_(std::move(v)), titulusnuntii_(std::move(titulusnuntii)),
          quid_(std::move(quid)), alia_(std::move(alia)), aliud_(std::move(aliud))
    {
        connect(&vigil_, &QFutureWatcherBase::finished, this, &Custos::responde);
        vigil_.setFuture(futurum);
        mora_.setSingleShot(true);
        connect(&mora_, &QTimer::timeout, this, &Custos::desine);
        mora_.start(patientia);
    }

    ~Custos() override { vinculum_->relictum = true; }

private:
    void responde()
    {
        if (!concludi())
            return;
        const Responsum r = vigil_.future().resultCount() > 0 ? vigil_.result() : Responsum{false, opusrecusatum(quid_)};
        if (!r.factum && r.nullus)
            nuntiaerrorem(fenestra_, titulusnuntii_, r.error, alia_, aliud_);
        else if (!r.factum)
            nuntiaerrorem(fenestra_, titulusnuntii_, r.error);
    }

    void desine()
    {
        if (!concludi())
            return;
        nuntiaerrorem(fenestra_, titulusnuntii_, nonrespondet(quid_));
    }

    // Only the first of the answer and the end of patience speaks.
    bool concludi()
    {
        if (conclusum_)
            return false;
        conclusum_ = true;
        mora_.stop();
        vinculum_->relictum = true;
        deleteLater();
        return true;
    }

    QWidget* fenestra_;
    std::shared_ptr<Vinculum> vinculum_;
    QString titulusnuntii_;
    QString quid_;
    QString alia_;
    std::function<void()> aliud_;
    QFutureWatcher<Responsum> vigil_;
    QTimer mora_;
    bool conclusum_ = false;
};

} // namespace

bool occupata() { return currens && !finitum(*currens); }

void mitte(QWidget* parent, Iussum iussum)
{
    if (occupata()) {
        nuntiaerrorem(parent, iussum.titulusnuntii, occupatus(iussum.quid));
        return;
    }
    const QString titulusnuntii = iussum.titulusnuntii;
    const QString quid = iussum.quid;
    QString alia = std::move(iussum.alia);
    std::function<void()> aliud = std::move(iussum.aliud);
    auto v = std::make_shared<Vinculum>();
    auto opus = std::make_unique<Opus>(Opus{std::move(iussum), QPromise<Responsum>()});
    const QFuture<Responsum> futurum = opus->promissum.future();
    try {
        // Detached: nothing ever waits for it without a limit (see dimitte).
        std::thread(labora, v, std::move(opus)).detach();
    } catch (const std::system_error&) {
        nuntiaerrorem(parent, titulusnuntii, opusrecusatum(quid));
        return;
    }
    currens = v;
    new Custos(parent, std::move(v), futurum, titulusnuntii, quid, std::move(alia), std::move(aliud));
}

bool exspecta(std::chrono::milliseconds mora)
{
    const std::shared_ptr<Vinculum> v = currens;
    if (!v)
        return true;
    std::unique_lock<std::mutex> sera(v->mutex);
    return v->mutatum.wait_for(sera, mora, [&v] { return v->finitum; });
}

int dimitte(int codex)
{
    if (exspecta(std::chrono::seconds(1)))
        return codex;
    std::fflush(nullptr);
    std::_Exit(codex);
}

} // namespace impressio
