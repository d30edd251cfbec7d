[##EntryName##, ##EntryKind##, ##EntryOwner##, ##EntryHref##, ##EntryAbstract##, ##EntryParent##],
