#pragma once
// The window's accessibility model as a client of the accessibility bus sees it, read from
// the headless host: nodes found by role and name, requests sent as a client sends them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ShowcaseDriver.h"

namespace showcase::testing {

class AccessProbe {
public:
    using Node = plat::host::AccessNode;
    using Role = plat::host::AccessRole;
    using State = plat::host::AccessState;

    // Starts listening, as an assistive technology arriving does.
    explicit AccessProbe(ShowcaseDriver& driver) : driver_(driver) {
        driver.host().setAccessibilityListening(true);
        driver.pump();
    }

    plat::host::HeadlessHost& host() const { return driver_.host(); }
    plat::host::WindowId window() const { return driver_.window(); }

    // Every node reached from the root, depth first.
    std::vector<const Node*> walk() const {
        std::vector<const Node*> out;
        collect(host().accessRoot(window()), out);
        return out;
    }
    // The one node with this role and name; a failure names what was looked for.
    const Node& node(Role role, std::string_view name) const {
        const Node* found = nullptr;
        for (const Node* n : walk())
            if (n->role == role && n->name == name) {
                if (found) throw std::logic_error("two nodes named " + std::string(name));
                found = n;
            }
        if (!found) throw std::logic_error("no node named " + std::string(name));
        return *found;
    }
    const Node& node(plat::host::AccessId id) const {
        const Node* n = host().accessNode(window(), id);
        if (!n) throw std::logic_error("no node " + std::to_string(id));
        return *n;
    }
    // Sends the request to the node and dispatches it; the window's answer.
    bool request(plat::host::AccessId node, plat::host::AccessRequest r) {
        r.node = node;
        const std::uint64_t serial = host().requestAccess(window(), r);
        driver_.pump();
        const auto answer = host().accessAnswer(serial);
        if (!answer) throw std::logic_error("request not answered");
        return answer->done;
    }
    bool act(const Node& n, int index = 0) {
        plat::host::AccessRequest r;
        r.index = index;
        return request(n.id, r);
    }
    // The node a client finds at a window point.
    const Node& at(float x, float y) {
        plat::host::AccessRequest r;
        r.kind = plat::host::AccessRequestKind::HitTest;
        r.x = x;
        r.y = y;
        const std::uint64_t serial = host().requestAccess(window(), r);
        driver_.pump();
        const auto answer = host().accessAnswer(serial);
        if (!answer || !answer->done) throw std::logic_error("hit test not answered");
        return node(answer->node);
    }

private:
    void collect(plat::host::AccessId id, std::vector<const Node*>& out) const {
        const Node* n = host().accessNode(window(), id);
        if (!n) return;
        out.push_back(n);
        for (plat::host::AccessId child : n->children) collect(child, out);
    }

    ShowcaseDriver& driver_;
};

}  // namespace showcase::testing
