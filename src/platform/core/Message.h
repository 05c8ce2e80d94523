// Typed messages. A message is a constant that carries its payload type, declared on the class that owns it:
//
//     static constexpr Message<> START_SLOTS{"START_SLOTS"};
//     static constexpr Message<int> REEL_STOPPED{"REEL_STOPPED"};
//
// A receiver gets an Envelope and asks it:
//
//     if (msg.is(START_SLOTS)) ...
//     if (const int* reel = msg.as(REEL_STOPPED)) ...
//
// A payload that may be missing is a std::optional or a pointer. Pass objects as pointers or handles.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace solvenna {

/// What tells one message from another is the constant itself, so two classes may use the same name.
class MessageId {
public:
    constexpr explicit MessageId(std::string_view name) : name_(name) {}
    MessageId(const MessageId&) = delete;
    MessageId& operator=(const MessageId&) = delete;

    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

template <class Payload = void>
class Message : public MessageId {
public:
    using MessageId::MessageId;
};

/// The payload parameter of a sending function. The message alone decides its type, so conversions apply.
template <class Payload>
using PayloadOf = const std::type_identity_t<Payload>&;

/// One message on its way. It borrows the payload from the sender: use it, or pass it on, within the call.
class Envelope {
public:
    Envelope(const Message<>& message) : id_(&message) {}
    template <class Payload>
    Envelope(const Message<Payload>& message, PayloadOf<Payload> payload) : id_(&message), payload_(&payload) {}
    /// A payload that may be missing may be left out.
    template <class Payload>
    Envelope(const Message<std::optional<Payload>>& message) : id_(&message), payload_(&missing<Payload>) {}
    Envelope(const Envelope&) = delete;
    Envelope& operator=(const Envelope&) = delete;

    const MessageId& id() const { return *id_; }
    std::string_view name() const { return id_->name(); }

    bool is(const MessageId& message) const { return id_ == &message; }

    template <class... Messages>
    bool isAnyOf(const Messages&... messages) const {
        return (is(messages) || ...);
    }

    /// The payload if this is that message, else null.
    template <class Payload>
    requires(!std::is_void_v<Payload>) const Payload* as(const Message<Payload>& message) const {
        return is(message) ? static_cast<const Payload*>(payload_) : nullptr;
    }

private:
    template <class Payload>
    static inline const std::optional<Payload> missing{};

    const MessageId* id_;
    const void* payload_ = nullptr;
};

} // namespace solvenna
