#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The messages of one piece of work done on a worker thread, kept to be handed to the
/// project's Notify in the order of the sequential run. Only what the project hears
/// (levels up to its NotifyLevel) is kept, so that a run at a low verbosity keeps nothing
/// of the parsing details.
class TMessageLog {
public:
    struct TMessage {
        int32_t Level;
        /// How much output the work had written when the message was sent.
        size_t Offset;
        std::string Text;
    };

    explicit TMessageLog(int32_t Hears = 0) : FHears(Hears) {}

    void Add(int32_t Level, const std::string& Text, size_t Offset = 0)
    {
        if (Level <= FHears)
            FMessages.push_back({Level, Offset, Text});
    }
    const std::vector<TMessage>& Messages() const { return FMessages; }
    void Clear() { FMessages.clear(); }

private:
    int32_t FHears;
    std::vector<TMessage> FMessages;
};
