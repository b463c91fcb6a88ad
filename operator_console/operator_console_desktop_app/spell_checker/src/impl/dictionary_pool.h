#pragma once

#include "impl/dictionary_params.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

namespace spell_checker_impl {

class Dictionary;

// The process-wide cache of dictionaries, shared by every profile. The first
// request for a key starts loading its dictionary on the global thread pool
// and hands out a placeholder meanwhile; `changed` tells when the set of
// usable dictionaries changed. GUI thread only.
class DictionaryPool : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<Dictionary>(const DictionaryParams&)>;

    static DictionaryPool* instance();

    // Tests build their own pool with a factory of their own.
    explicit DictionaryPool(Factory factory, QObject* parent = nullptr);
    ~DictionaryPool() override;

    // Never null; valid until the key's dictionary is replaced or the pool
    // cleared, so use it at once and keep it not.
    Dictionary* dictionary(const DictionaryParams& params);
    // Deletes every dictionary; `changed` follows on the next turn of the
    // event loop. Tasks still running deliver into the emptied pool.
    void clear();

signals:
    void changed();

public slots:
    // Waits a while for the loading tasks, so none outlives the application,
    // and drops every dictionary: no event loop runs any more to announce it.
    void onApplicationAboutToQuit();

private:
    class Handover;

    void onCreateDictionaryTaskFinished(std::unique_ptr<Dictionary> dictionary);
    void deleteDictionaries();

    const Factory m_factory;
    QHash<DictionaryParams, Dictionary*> m_dictionaries;
    const std::shared_ptr<Handover> m_handover;
};

} // namespace spell_checker_impl
