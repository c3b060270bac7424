#include "tables/QJLineTextData.h"

#include "engine/Random.h"

std::shared_ptr<QJLineTextData> QJLineTextData::MakeNewData(std::vector<std::string_view> aText,
                                                            std::shared_ptr<const void> keep) {
    auto data = std::make_shared<QJLineTextData>();
    data->m_aText = std::move(aText);
    data->m_keep = std::move(keep);
    data->m_listUnusedIdx.reserve(data->m_aText.size());
    for (size_t i = 0; i < data->m_aText.size(); ++i)
        data->m_listUnusedIdx.push_back(static_cast<int32_t>(i));
    return data;
}

std::string_view QJLineTextData::GetText(engine::Random& random) {
    if (m_aText.empty()) return {};
    if (m_listUnusedIdx.empty()) {
        for (size_t i = 0; i < m_aText.size(); ++i)
            m_listUnusedIdx.push_back(static_cast<int32_t>(i));
    }
    const int pos = random.Range(0, static_cast<int>(m_listUnusedIdx.size()));
    const int32_t idx = m_listUnusedIdx[static_cast<size_t>(pos)];
    m_listUnusedIdx.erase(m_listUnusedIdx.begin() + pos);
    return m_aText[static_cast<size_t>(idx)];
}
