// Bundles that the tests of the resource cache open, and a text that the language tests read back.
{
  bundles: {
    'StreamingAssets/AssetBundles/probebundle': { 'Notes/Hello.txt': 'hello' },
    'Bundles/Local/probebundle': { 'Notes/Hello.txt': 'local' },
  },
  texts: { ProbeDish: { en: 'Fish & <chips>', zh: '鱼和薯条' } },
}
