#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/recycling_strip.h"
#include "framework/random.h"

// The shortest possible uses of a seeded stream, a template and the recycling strip.

namespace duskrun {

class Text;

class QXRandomSample : public Component {
public:
    duskrun::QXRandom QXRandom;

    int Seed() const { return QXRandom.Seed(); }
    void SetSeed(int seed) { QXRandom.SetSeed(seed); }
    void SetDefaultSeed();
    /// Logs the stream's next digits on one line.
    void Log(int count);
};

namespace Sample {

class Instantiater : public Component {
public:
    Ref<Node> Target;
    Template pf;

    void Inst() { Instantiate(pf, Target.Get()); }
};

}  // namespace Sample

struct ScrollerData {
    std::string m_name;
};

class CellView : public Component {
public:
    Ref<Text> m_nameTextUI;

    void SetData(const ScrollerData& data);
};

class UI_ScrollerController : public Component, public StripDataSource {
public:
    Ref<RecyclingStrip> m_scroller;
    /// Has a `CellView` at its top.
    Template m_cellTemplate;
    bool IsScrolling = false;
    /// Of the cell at the start of the view.
    int index = 0;
    std::vector<ScrollerData> m_list;

    int GetNumberOfCells() override { return static_cast<int>(m_list.size()); }
    float GetCellViewSize(int dataIndex) override;
    Node& GetCellView(int dataIndex) override;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace duskrun
