/* What the pages search and show as their contents: name, kind, owner, link, abstract,
   and the entry above it (-1 for a unit). */
window.TolmarTopics = [
##SearchEntries##
null];
