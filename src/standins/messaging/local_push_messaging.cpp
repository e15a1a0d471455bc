/*
 * Answers token requests and delivers injected messages through one path, Send, which calls the
 * chosen receiver method on a node found by name in the current scene.
 */
#include "standins/messaging/local_push_messaging.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace standins {

void LocalPushMessaging::InjectMessage(std::string json) {
    Send(&IReceiver::OnMessageReceived, std::move(json));
}

void LocalPushMessaging::FetchToken() {
    record.Add("FetchToken");
    if (behaviour.outcome == Outcome::Failure) return Send(&IReceiver::OnTokenFetchFailed, FailureText);
    Send(&IReceiver::OnTokenFetchSucceeded, StoredId("standin_push_token"));
    if (behaviour.outcome == Outcome::Garbage) InjectMessage(GarbageText);
}

void LocalPushMessaging::Send(void (IReceiver::*method)(const std::string&), std::string text) {
    Answer([this, method, text = std::move(text)] {
        // Looked up on delivery, so a scene change in between is respected. Without the node or a
        // receiver on it, the text is dropped.
        const engine::Ref<engine::Node> node = engine::Scene::Current().Find(SceneNodeName());
        if (const auto receiver = node ? node->Get<IReceiver>() : nullptr) (*receiver.*method)(text);
    });
}

}  // namespace standins
