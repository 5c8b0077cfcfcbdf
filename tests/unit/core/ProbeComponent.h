/*
 * Turns callbacks into text lines such as "p.frame", kept in one list that several probes share,
 * so a test can check order across components as well as presence and number. Probes append as the
 * runtime calls them, and the journal's searches match whole lines exactly.
 */
#pragma once
// A component that writes each lifecycle callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    bool Has(const std::string& line) const {
        for (auto& l : lines)
            if (l == line) return true;
        return false;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines) n += l == line;
        return n;
    }
    // Gives the first match. A missing line gives -1, which sorts before every real index, so an
    // order check needs Has beside it when absence matters.
    int IndexOf(const std::string& line) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<int>(i);
        return -1;
    }
};

class Probe : public engine::Component {
public:
    Probe(Journal& journal, std::string id) : _journal(journal), _id(std::move(id)) {}
    void OnCreate() override { _journal.Add(_id + ".create"); }
    void OnEnable() override { _journal.Add(_id + ".enable"); }
    void OnStart() override { _journal.Add(_id + ".start"); }
    void OnPhysicsStep() override { _journal.Add(_id + ".physics"); }
    void OnFrame() override { _journal.Add(_id + ".frame"); }
    void OnLateFrame() override { _journal.Add(_id + ".late"); }
    void OnDisable() override { _journal.Add(_id + ".disable"); }
    void OnDestroy() override { _journal.Add(_id + ".destroy"); }
    void OnAppPause(bool paused) override { _journal.Add(_id + (paused ? ".pause" : ".resume")); }

private:
    // The journal must outlive the probe; CoreFixture sees to this by resetting the runtime before
    // its journal member goes.
    Journal& _journal;
    std::string _id;
};

// Different types so the execution-order table can tell them apart.
class EarlyProbe : public Probe { using Probe::Probe; };
class LateProbe : public Probe { using Probe::Probe; };

}  // namespace testing_support
