/*
 * Runs a dictionary factory on a pool thread and hands the result to the delivery callback. The
 * callback gets a dictionary even when the factory yields none, so whoever waits for it need not
 * handle null. createDictionary() has the signature of such a factory and picks the class by
 * engine type.
 */
#include "impl/create_dictionary_task.h"

#include "execution_monitor.h"
#include "impl/dummy_dictionary.h"
#include "impl/hunspell_dictionary.h"
#include "impl/no_engine_dictionary.h"

#include <QDebug>

#include <atomic>

namespace spell_checker_impl {

CreateDictionaryTask::CreateDictionaryTask(const DictionaryParams& params, Factory factory,
                                           Delivery delivery)
    : m_params(params)
    , m_factory(std::move(factory))
    , m_delivery(std::move(delivery))
{
    setAutoDelete(true);
}

void CreateDictionaryTask::run()
{
    std::unique_ptr<Dictionary> dictionary;
    // A crash while reading dictionary files is reported like one on the GUI thread.
    ExecutionMonitor::execute([&] { dictionary = m_factory(m_params); });
    // A failed build still ends the loading: the key then keeps a placeholder.
    if (!dictionary)
        dictionary = std::make_unique<DummyDictionary>(m_params);
    m_delivery(std::move(dictionary));
}

std::unique_ptr<Dictionary> CreateDictionaryTask::createDictionary(const DictionaryParams& params)
{
    switch (params.type) {
    case DictionaryType::Hunspell:
        return std::make_unique<HunspellDictionary>(params);
    case DictionaryType::ClosedEngine: {
        // Tasks may run on several threads at once, so the flag is atomic: exchange() returns the
        // old value, and just the first caller sees false and logs.
        static std::atomic<bool> logged = false;
        if (!logged.exchange(true)) {
            qWarning() << "The spelling engine of dictionary type 0 is not available on this "
                          "platform: its dictionaries accept no word";
        }
        return std::make_unique<NoEngineDictionary>(params);
    }
    }
    // Reached for a type value that no case handles; the caller still gets a usable object.
    qCritical() << "Unhandled case:" << int(params.type);
    return std::make_unique<DummyDictionary>(params);
}

} // namespace spell_checker_impl
