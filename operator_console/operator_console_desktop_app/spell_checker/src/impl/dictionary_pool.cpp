#include "impl/dictionary_pool.h"

#include "impl/create_dictionary_task.h"
#include "impl/dummy_dictionary.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QTimer>

namespace spell_checker_impl {

namespace {

const int kQuitWaitMs = 5000;

} // namespace

// The tasks' way back to the pool. A task that finishes after the pool is
// gone deletes its dictionary itself instead of posting to a dead object.
class DictionaryPool::Handover
{
public:
    explicit Handover(DictionaryPool* pool)
        : m_pool(pool)
    {}

    // On a task's thread.
    void deliver(std::unique_ptr<Dictionary> dictionary)
    {
        const QMutexLocker locker(&m_mutex);
        if (!m_pool)
            return;
        // The dictionary rides in the posted call: when that call is dropped
        // unrun (the pool destroyed with it still queued), it goes with it.
        auto parcel = std::make_shared<std::unique_ptr<Dictionary>>(std::move(dictionary));
        DictionaryPool* pool = m_pool;
        QMetaObject::invokeMethod(
            pool, [pool, parcel] { pool->onCreateDictionaryTaskFinished(std::move(*parcel)); },
            Qt::QueuedConnection);
    }

    void detach()
    {
        const QMutexLocker locker(&m_mutex);
        m_pool = nullptr;
    }

private:
    QMutex m_mutex;
    DictionaryPool* m_pool;
};

DictionaryPool* DictionaryPool::instance()
{
    static DictionaryPool pool(&CreateDictionaryTask::createDictionary);
    return &pool;
}

DictionaryPool::DictionaryPool(Factory factory, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(factory))
    , m_handover(std::make_shared<Handover>(this))
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this,
                &DictionaryPool::onApplicationAboutToQuit);
    }
}

DictionaryPool::~DictionaryPool()
{
    m_handover->detach();
    deleteDictionaries();
}

Dictionary* DictionaryPool::dictionary(const DictionaryParams& params)
{
    Dictionary*& entry = m_dictionaries[params];
    if (entry)
        return entry;
    entry = new DummyDictionary(params);
    const std::shared_ptr<Handover> handover = m_handover;
    auto* task = new CreateDictionaryTask(params, m_factory,
                                          [handover](std::unique_ptr<Dictionary> dictionary) {
                                              handover->deliver(std::move(dictionary));
                                          });
    QThreadPool::globalInstance()->start(task, 0);
    return entry;
}

void DictionaryPool::clear()
{
    deleteDictionaries();
    QTimer::singleShot(0, this, &DictionaryPool::changed);
}

void DictionaryPool::onApplicationAboutToQuit()
{
    QThreadPool::globalInstance()->waitForDone(kQuitWaitMs);
    deleteDictionaries();
}

void DictionaryPool::onCreateDictionaryTaskFinished(std::unique_ptr<Dictionary> dictionary)
{
    // Replaces the placeholder, or what an earlier task of a key cleared in
    // between delivered.
    Dictionary*& entry = m_dictionaries[dictionary->params()];
    delete entry;
    entry = dictionary.release();
    emit changed();
}

void DictionaryPool::deleteDictionaries()
{
    qDeleteAll(m_dictionaries);
    m_dictionaries.clear();
}

} // namespace spell_checker_impl
